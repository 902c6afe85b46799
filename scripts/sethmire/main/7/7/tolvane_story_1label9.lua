local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct233.jpg"],"sounds":["sound/qk_02_07H_08.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('飯は、ちゃんと食えよ。夜更かしもするな。\n前にも言ったっけな。');","KWA();","NAM('セスマイア');","MES('君の作った飯が、いちばんうまかった。');","KWA();","STO('0');","EEN('label10');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
