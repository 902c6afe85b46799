local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct85.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('これ……運転免許証？');","KWA();","NAM('オルラヴィン');","MES('雑誌で読んで、どうしても乗ってみたくなっ\nてね。軍師殿に手伝ってもらったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いつの間に……。');","KWA();","NAM('オルラヴィン');","MES('君が会社に行ってる間に、こっそり教習所へ\n通ってたんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('顔写真まで、ちゃんと入ってる……。');","KWA();","NAM('オルラヴィン');","MES('男前に撮れてるだろう？');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
