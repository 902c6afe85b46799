local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ほら、$FIRSTNAMEちゃん、着替えて庭に出てこ\nいよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('庭に、ですか？\u3000今から？');","KWA();","NAM('セスマイア');","MES('出かける前に、朝の稽古だ。体を動かしとく\nと、一日じゅう元気でいられるんだぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます……じゃなくて、待って\nください！');","KWA();","EEN('label5');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
