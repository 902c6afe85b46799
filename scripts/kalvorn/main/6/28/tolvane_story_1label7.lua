local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t10.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('扇を胸に抱いて、私は二人と一緒に、嵐の中\nへ駆け出した。');","KWA();","NAM('$OWNER');","NAR('雨が頬を叩き、風が背中を押す。');","KWA();","NAM('$OWNER');","NAR('遠くに、町でいちばん高い塔が、稲妻に照ら\nされて浮かび上がっていた。');","KWA();","NAM('$OWNER');","NAR('あの人のところへ。四百年の向こうへ行って\nしまう、その前に。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100060028()
	setupResource(a)
	startScript(b)
end
story_1100060028()
