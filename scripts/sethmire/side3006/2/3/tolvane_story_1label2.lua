local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……あ。これは、割れてしまっているね。');","KWA();","NAM('$OWNER');","NAR('箱の中に入っていたのは、ガラスでできた花\nの髪飾りだった。');","KWA();","NAM('$OWNER');","NAR('花びらの一枚が、根元からぽっきりと折れて\nいる。');","KWA();","EEN('label3');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()
