local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(上座って……お花見のシートに上座なんて\nあったんだ)');","KWA();","NAM('$OWNER');","NAR('勧められるまま腰を下ろすと、頭の上いっぱ\nいに桜の枝が広がっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('かんぱーい！');","KWA();","NAM('$OWNER');","NAR('みんなの声が重なって、紙コップがぶつかる\n軽い音がした。');","KWA();","EEN('label5');"] ]]
function story_3300700020003()
	setupResource(a)
	startScript(b)
end
story_3300700020003()
