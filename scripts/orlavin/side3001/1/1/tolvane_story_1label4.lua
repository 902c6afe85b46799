local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s116_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('(こうして朝餉の湯気の向こうに、$FIRSTNAME\nがいる。それだけで、胸がいっぱいになる)');","KWA();","NAM('オルラヴィン');","MES('(ずっと、こんな朝が続けばいいのに)');","KWA();","EEN('label5');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()
