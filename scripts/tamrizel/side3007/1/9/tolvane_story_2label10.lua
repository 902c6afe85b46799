local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('重箱を風呂敷で包みながら、私はこっそりタ\nムリゼルさんの横顔を見上げた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(穏やかな顔。こんな表情、初めて見たかも\nしれない)');","KWA();","EEN('label11');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
