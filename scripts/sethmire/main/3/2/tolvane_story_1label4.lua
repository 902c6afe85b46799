local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02c_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('戻れねえってことは、カルヴォルンの天下取\nりも、ここで終わりってことだぞ。');","KWA();","NAM('セスマイア');","MES('あいつの思いは、お前も知ってるだろ……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(天下取り……。歴史の本でしか見たことの\nない言葉を、本気で口にする人がいる)');","KWA();","EEN('label5');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
