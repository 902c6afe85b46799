local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('榊');","MES('タムリゼル殿が帰らぬと決められた時から、\n歴史が動き始めたのでしょう。');","KWA();","NAM('榊');","MES('前に記録が書き換わった時と、同じです。');","KWA();","EEN('label7');"] ]]
function story_1100080013()
	setupResource(a)
	startScript(b)
end
story_1100080013()
