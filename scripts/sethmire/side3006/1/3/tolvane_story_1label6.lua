local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('今日は、ちゃんと扉を叩いたぞ。昨日、君に\n言われたからな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('叩きすぎです。');","KWA();","NAM('$OWNER');","NAR('得意げに胸を張るセスマイアさんに、私は小\nさくため息をついた。');","KWA();","NAM('セスマイア');","MES('ほら、早く早く！');","KWA();","EEN('label7');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
