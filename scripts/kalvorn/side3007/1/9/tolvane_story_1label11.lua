local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_lg_m.png","chara/qk_01_f20_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('語るに落ちたな。かわいげのあることだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ああもう、何を言っても墓穴を掘ってる気\nがする)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
