local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","adv/qk_direct181.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SET('2','2');","FIT('2','1');","SWA('1');","SCR('1','1','7');","NAM('$OWNER');","NAR('ひとつ屋根の下で暮らす、にぎやかな日々が\n始まる。');","KWA();","EEN('label17');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
