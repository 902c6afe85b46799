local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct19.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('カルヴォルン');","MES('……見知らぬ地に流れ着いたものだ。だが、\n退屈だけはせずに済みそうだな。');","KWA();","NAM('カルヴォルン');","MES('必ず戻る。その日まで、ここで力を蓄えると\nしよう。');","KWA();","EEN('label2');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
