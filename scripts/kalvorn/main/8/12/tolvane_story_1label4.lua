local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('扉の隙間の向こうには、塔の廊下ではなく、\n底の見えない暗がりが広がっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あれは……。');","KWA();","NAM('$OWNER');","NAR('冷たい風が、隙間から吹き込んでくる。');","KWA();","NAM('$OWNER');","NAR('鼻の奥がつんとするような、焦げた雷の匂い\nがした。');","KWA();","EEN('label5');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
