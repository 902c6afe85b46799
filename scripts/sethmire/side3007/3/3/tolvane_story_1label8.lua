local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その先の言葉は、そっと胸の中にしまい込ん\nだ。');","KWA();","NAM('$OWNER');","NAR('風が吹くたびに、頭上の枝から花びらがこぼ\nれ落ちてくる。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんの肩にもたれていると、にぎ\nやかな人の声が少しずつ遠くなっていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この時間が、ずっと続いてほしい)');","KWA();","EEN('label9');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
