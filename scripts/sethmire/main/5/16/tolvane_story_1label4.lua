local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('そうだ。お前はまだ、何もしてねえじゃねえ\nか。');","KWA();","NAM('セスマイア');","MES('書いてもいねえ手紙で、腹を切るなんて馬鹿\nな話があるかよ。');","KWA();","NAM('セスマイア');","MES('第一、お前が城を売るなんて、俺は信じねえ\nぞ。');","KWA();","EEN('label5');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
