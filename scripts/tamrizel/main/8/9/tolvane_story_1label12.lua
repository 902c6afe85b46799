local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ea_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('立ち上がったカルヴォルンさんが、私の目の\n前まで歩み寄ってきた。');","KWA();","NAM('カルヴォルン');","MES('別れの近い夜くらい、俺の隣におれ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、カルヴォルンさん……。');","KWA();","NAM('カルヴォルン');","MES('遠慮は無用だ。ほれ、手を出せ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。断れる雰囲気じゃない)');","KWA();","NAM('$OWNER');","NAR('差し出された大きな手に、おずおずと指を伸\nばしかけた、その時だった。');","KWA();","EEN('label13');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
