local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('二人して目をそらして、なんとなく黙り込ん\nでしまう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっと……そろそろ、行きましょうか。');","KWA();","EEN('label11');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
