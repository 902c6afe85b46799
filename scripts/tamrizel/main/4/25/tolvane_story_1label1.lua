local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct110.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('タムリゼル');","MES('意に沿わぬ主のもとでも、あなたは務めを投\nげ出さなかった。');","KWA();","NAM('タムリゼル');","MES('務めを投げ出さぬことのほうが、よほど難し\nい。');","KWA();","NAM('$OWNER');","NAR('あの夜の帰り道。街灯の下で、タムリゼルさ\nんはそう言ってくれた。');","KWA();","NAM('$OWNER');","NAR('誰にも認められなかった日々を、初めて認め\nてもらえた気がした。');","KWA();","EEN('label2');"] ]]
function story_1100040025()
	setupResource(a)
	startScript(b)
end
story_1100040025()
