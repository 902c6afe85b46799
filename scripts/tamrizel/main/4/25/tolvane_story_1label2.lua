local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct111.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('タムリゼル');","MES('あなたは、ご自分で思っておられるよりも、\nずっと強い方です。');","KWA();","NAM('$OWNER');","NAR('あの時、胸の奥が熱くなったことを覚えてい\nる。');","KWA();","NAM('$OWNER');","NAR('私、強くなんかない。今日だって、逃げるよ\nうに帰ってきた。');","KWA();","NAM('$OWNER');","NAR('それでも、あの言葉だけは、ずっと消えずに\n残っている。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040025()
	setupResource(a)
	startScript(b)
end
story_1100040025()
