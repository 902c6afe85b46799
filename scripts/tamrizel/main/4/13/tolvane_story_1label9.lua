local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('瓶と杯を二つ抱えて、書斎の前に立つ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……よし。');","KWA();","NAM('$OWNER');","NAR('戸の隙間から、細く明かりが漏れている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、起きてますか？');","KWA();","NAM('$OWNER');","NAR('小さく戸を叩いてみたけれど、中から返事は\nない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(寝ちゃったのかな。でも、明かりはついて\nるし)');","KWA();","NAM('$OWNER');","NAR('思い切って、そっと戸を開けた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('失礼します……。');","KWA();","EEN('NULL');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
