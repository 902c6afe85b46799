local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t2.jpg","chara/qk_04c_sup.png","chara/qk_04_f3_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ここなら静かです。花を見るなら、私の隣で\n見ていればよいのです。');","KWA();","NAM('$OWNER');","NAR('この春、あなたの心に咲くのは誰？');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
