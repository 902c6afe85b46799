local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんは物珍しそうに、電柱や塀を\nいちいち手で触りながら歩いている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あんまりきょろきょろしないでください。誰\nかに見られたら……。');","KWA();","EEN('label4');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
