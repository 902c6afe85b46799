local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s006_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('人が多いから、離れないようにね。');","KWA();","NAM('$OWNER');","NAR('つながれた手に引かれて、私は人混みの中を\n歩き出した。');","KWA();","EEN('label9');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
