local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('さて、$FIRSTNAME。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんが、私の手元に目を落とし\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……この短刀ですか？');","KWA();","EEN('label2');"] ]]
function story_1100080020()
	setupResource(a)
	startScript(b)
end
story_1100080020()
