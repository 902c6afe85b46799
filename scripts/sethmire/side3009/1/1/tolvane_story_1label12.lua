local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t3.jpg","chara/qk_02e_sup.png","chara/qk_02_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('嘘なもんか。むにゃむにゃって、かわいい寝\n言まで言ってたぞ。');","KWA();","NAM('セスマイア');","MES('起こそうとしたけど、ぐっすりで起きやしな\nかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ご、ごめんなさい！\u3000すぐに出ていきますか\nら！');","KWA();","EEN('label13');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
