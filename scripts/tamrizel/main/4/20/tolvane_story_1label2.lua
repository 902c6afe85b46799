local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('いいんだよ、$LASTNAMEさん。実は、一つ伝え\nたいことがあってね。');","KWA();","NAM('榊');","MES('来月から、新しい企画が動き出すんだ。この\n土地の城を掘り下げる特集さ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お城の特集、ですか？');","KWA();","EEN('label3');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
