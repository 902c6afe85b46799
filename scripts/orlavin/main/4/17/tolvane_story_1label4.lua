local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct166.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('思い返してみれば、オルラヴィンさんはいつ\nも楽しそうだった。');","KWA();","NAM('$OWNER');","NAR('ごはんを作るときも、洗濯物を干すときも、\n苗に水をやるときも。');","KWA();","NAM('$OWNER');","NAR('初めて見る道具に目を輝かせて、どんな小さ\nな家事も嬉しそうにこなしていた。');","KWA();","NAM('$OWNER');","NAR('まるで、生まれて初めてそうしているかのよ\nうに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……ううん。きっと、本当に初めてだった\nんだ)');","KWA();","NAM('$OWNER');","NAR('家の名を背負うお城の日々に、こんな暮らし\nはなかったのかもしれない。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
