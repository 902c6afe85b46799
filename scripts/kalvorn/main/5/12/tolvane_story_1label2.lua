local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('……面白いじゃない。その時は、うちの雑誌\nで一番に取り上げさせてもらうわ。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
