local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ようやく起きたか。いつまで寝ておる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……カルヴォルンさん！？');","KWA();","NAM('$OWNER');","NAR('寝ぼけた目をこすってみても、その姿は消え\nなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(な、なんで私の部屋に！？)');","KWA();","EEN('label2');"] ]]
function story_3300700010002()
	setupResource(a)
	startScript(b)
end
story_3300700010002()
