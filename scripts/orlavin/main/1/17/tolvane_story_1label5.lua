local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03e_lg_m.png","chara/qk_03_f5_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('台所の奥で、お酒の瓶を見つけてね。ちょっ\nと借りてきたよ。');","KWA();","NAM('$OWNER');","NAR('お盆の上には、祖母が大事にしていた切子の\nグラスが二つ並んでいる。');","KWA();","NAM('$OWNER');","NAR('廊下の灯りに透けて、青い硝子がきらきらと\n光った。');","KWA();","EEN('label6');"] ]]
function story_1100010017()
	setupResource(a)
	startScript(b)
end
story_1100010017()
