local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct131.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('お城の名前、カルヴォルンさんの名前、そし\nてあの人の名前。');","KWA();","NAM('$OWNER');","NAR('どの記録にも、もう『タムリゼルの乱』とい\nう文字はなかった。');","KWA();","NAM('$OWNER');","NAR('代わりに見つけたのは、主君に生涯仕えた家\n臣が遺したという、一首の歌だった。');","KWA();","NAM('$OWNER');","NAR('画面の文字がにじんで、私はしばらく、顔を\n上げることができなかった。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
