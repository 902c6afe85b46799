local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――翌朝。');","KWA();","NAM('$OWNER');","NAR('騒ぎが嘘のように、門の外には穏やかな朝の\n光があふれていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべは結局、カルヴォルンさんが扉の前\nで見張ってくれて……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私がのぼせる前に、ちゃんと外へ出てくれ\nたけど)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
