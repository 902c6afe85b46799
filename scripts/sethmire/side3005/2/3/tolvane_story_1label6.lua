local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕たちにもくれるのかい、$FIRSTNAME？');","KWA();","NAM('オルラヴィン');","MES('嬉しいな。$FIRSTNAMEからの贈り物なら、なん\nだって大歓迎だよ。');","KWA();","NAM('オルラヴィン');","MES('中身は何かな。楽しみだね。');","KWA();","EEN('label7');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
