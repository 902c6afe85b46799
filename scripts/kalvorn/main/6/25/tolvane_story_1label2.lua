local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ad_sup.png","chara/qk_01_f4a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうしてですか！');","KWA();","NAM('$OWNER');","NAR('気がつくと、私はその胸をこぶしで何度も叩\nいていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私だって、カルヴォルンさんと――');","KWA();","NAM('$OWNER');","NAR('叩いた手は、そのまま大きな手にそっと包み\n込まれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……一緒に、いたいんです。');","KWA();","EEN('label3');"] ]]
function story_1100060025()
	setupResource(a)
	startScript(b)
end
story_1100060025()
