local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それじゃあ、お披露目といこうか。');","KWA();","NAM('オルラヴィン');","MES('三色団子だよ。二人で一緒に作ったんだ。');","KWA();","NAM('$OWNER');","NAR('風呂敷をほどいて重箱の蓋を開けると、みん\nなの間から小さな歓声が上がった。');","KWA();","EEN('label7');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()
