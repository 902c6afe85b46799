local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それにな、$FIRSTNAME。荷を両手に提げておれ\nば、言い訳が立つ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('言い訳、ですか？');","KWA();","NAM('カルヴォルン');","MES('お前の手を取らずに済む言い訳だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('取らずに、済む……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……さっきは、自分から手をつないだのに)');","KWA();","EEN('label2');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()
