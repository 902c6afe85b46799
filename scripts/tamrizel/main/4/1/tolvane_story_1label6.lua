local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('週末じゅう泊めてもらって、ありがとう。さ\nあ、会社に行こうか。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
