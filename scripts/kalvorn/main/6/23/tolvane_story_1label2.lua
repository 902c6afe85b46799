local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_02ac_up.png","chara/qk_02_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('毎日、うまい飯をありがとな。');","KWA();","NAM('セスマイア');","MES('君の「行ってきます」と「ただいま」、向こ\nうでもきっと思い出す。');","KWA();","NAM('セスマイア');","MES('泣くなよ。そんな顔されたら、俺まで泣きた\nくなるだろ。');","KWA();","EEN('label3');"] ]]
function story_1100060023()
	setupResource(a)
	startScript(b)
end
story_1100060023()
