local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('急いで立ち上がり、部屋の明かりをぱちりと\n消した。');","KWA();","NAM('$OWNER');","NAR('私はとっさに布団へもぐり、目を閉じた。');","KWA();","NAM('$OWNER');","NAR('戸が、静かに開いた。');","KWA();","EEN('label16');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
