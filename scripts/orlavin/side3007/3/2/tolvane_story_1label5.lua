local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ごめんね、黙り込んでしまって。昔のことを\n思い出していたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('城の桜、ですか？');","KWA();","NAM('$OWNER');","NAR('やわらかく笑って、オルラヴィンさんは小さ\nくうなずいた。');","KWA();","EEN('label6');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
