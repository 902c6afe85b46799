local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct29.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('本当は、ファッション誌の編集がしたくてこ\nの会社に入った。');","KWA();","NAM('$OWNER');","NAR('けれど最初の配属は営業部で、やっと移れた\n先は畑違いの歴史雑誌だった。');","KWA();","NAM('$OWNER');","NAR('まだ異動して数日。いつかは、という思いは\n今も胸の奥にある。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
