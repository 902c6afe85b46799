local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('私が勤める出版社は、駅から歩いて五分ほど\nの場所にある。');","KWA();","NAM('$OWNER');","NAR('今日から私は営業部を離れ、歴史雑誌の編集\n部で働くことになっていた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
