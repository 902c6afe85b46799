local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g19_s001_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('なあ、こんな朝っぱらから来る必要、本当に\nあったのかよ。');","KWA();","NAM('セスマイア');","MES('店なんて、まだ一軒も開いてねえぞ。');","KWA();","EEN('label7');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
