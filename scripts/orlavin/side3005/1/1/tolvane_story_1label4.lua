local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('アナウンサー');","MES('バレンタインまで、あと十日あまり。手作り\nチョコで想いを伝える人が増えています。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(手作り、か。……あの人にあげたら、喜ん\nでくれるかな)');","KWA();","EEN('label5');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
