local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('はい、どうぞ。……ああ、もしかして今日か\nら来るっていう子かな？');","KWA();","NAM('貴女');","MES('は、はい！\u3000本日付けで、営業部から異動し\nてまいりました！');","KWA();","NAM('貴女');","MES('ど、どうぞよろしくお願いいたします！');","KWA();","IFA('1','1');","IFN('フルネームで名乗る','名刺を渡して名乗る');","IFT('label7','label8');","IFS();","EEN('NULL');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
