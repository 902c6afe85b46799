local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('怒るなよ。ほら、外も明るくなってきたぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まだ薄暗いじゃないですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('目覚ましまで、あと二時間もあるのに……。');","KWA();","EEN('label11');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
