local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('揺らぎの前触れを感じたら、すぐに刻限を書\nき留めてほしいのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('前触れって……目が回る、みたいな？');","KWA();","EEN('label7');"] ]]
function story_1100050022()
	setupResource(a)
	startScript(b)
end
story_1100050022()
