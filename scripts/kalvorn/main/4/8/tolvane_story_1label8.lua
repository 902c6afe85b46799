local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct40.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('欄の名前はいつもどおり『Editor\\'s Voice』\nのままだ。');","KWA();","NAM('$OWNER');","NAR('けれど、その下の見出しが違っていた。');","KWA();","NAM('$OWNER');","NAR('私がつけたのは、『私の城』。たったそれだ\nけの、短い題だったはずだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('なのに……。');","KWA();","NAM('$OWNER');","NAR('画面の見出しは、いつの間にか『柊の城』に\n変わっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(柊……。カルヴォルンさんの、名字……？)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
