local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e3_4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ずっと、待ってました。帰ってきてくれるっ\nて、どこかで信じてたんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(真っ白な便箋は、さよならじゃなかったん\nだ)');","KWA();","NAM('$OWNER');","NAR('私は、セスマイアさんの胸に飛び込んだ。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
