local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('あの石段の夜から、六日が過ぎた。');","KWA();","NAM('$OWNER');","NAR('台風は、明日の夜にもこの町へやって来ると\nいう。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
