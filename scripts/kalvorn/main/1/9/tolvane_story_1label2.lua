local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('渋々、櫛を手に取ったその時だった。');","KWA();","NAM('$OWNER');","NAR('ピンポーン、と玄関のチャイムが間の抜けた\n音を響かせた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、誰か来たみたい。');","KWA();","EEN('label3');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
