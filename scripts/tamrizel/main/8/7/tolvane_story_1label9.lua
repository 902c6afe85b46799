local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s043_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('見上げた夜空では、厚い雲が、月を隠そうと\nしていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの雲の向こうから、嵐が来る)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(来なければいいのに、なんて……)');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
