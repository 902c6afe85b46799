local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そう見えるかい？');","KWA();","NAM('オルラヴィン');","MES('知らない先の世に落ちてきたのに、って言い\nたいのかな。');","KWA();","NAM('オルラヴィン');","MES('……不思議とね、怖くはないんだ。君がそば\nにいてくれるからかもしれない。');","KWA();","EEN('label3');"] ]]
function story_1100010019()
	setupResource(a)
	startScript(b)
end
story_1100010019()
