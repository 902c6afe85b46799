local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g19_s007_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('打ち合わせを終えて外へ出ると、雨はいっそ\nう激しくなっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(うまくいった……。早く、みんなに話した\nい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんに、毎晩報告するって約\n束したんだから)');","KWA();","NAM('$OWNER');","NAR('私は傘を握りしめて、タクシー乗り場へ急い\nだ。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100060021()
	setupResource(a)
	startScript(b)
end
story_1100060021()
